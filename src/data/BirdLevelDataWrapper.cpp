/*
 * Turns the list of owned birds into compact JSON text and back. Reading tolerates damage: the
 * parser is told not to throw, only a wrong outer shape gives up the whole text, and a bad entry
 * costs no more than itself. FromJson walks the entries in stored order and hands each fault to
 * one of three tallies, which log their summaries after the loop.
 */
#include "data/BirdLevelDataWrapper.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/JsonFields.h"
#include "engine/core/Log.h"

namespace brimble::data {

namespace {

// Counts the entries with one kind of fault and names the first of them.
class Tally {
  public:
    // Both texts are kept as pointers, not copied, so they must outlive the tally; FromJson passes
    // literals.
    Tally(const char* fault, const char* consequence) : _fault(fault), _consequence(consequence) {}
    void Add(std::string entry) {
        // The old count is tested, so only the first entry's text is kept: after three calls the
        // count is 3 and the text is still the first.
        if (_count++ == 0) _first = std::move(entry);
    }
    void Report() const {
        if (_count == 0) return;
        engine::Log::Warning("Owned birds: " + std::to_string(_count) + " entries " + _fault +
                             " (the first: " + _first + "); " + _consequence);
    }

  private:
    const char* _fault;
    const char* _consequence;
    std::size_t _count = 0;
    std::string _first;
};

}  // namespace

std::string BirdLevelDataWrapper::ToJson() const {
    // Made an array explicitly: a default value is null, and an empty list would then be written
    // as null, which FromJson refuses.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const BirdLevelData& entry : entries)
        list.push_back({{"bird", int(entry.bird)}, {"level", entry.level}});
    nlohmann::ordered_json root;
    root["entries"] = std::move(list);
    return root.dump();
}

std::optional<BirdLevelDataWrapper> BirdLevelDataWrapper::FromJson(std::string_view text) {
    // With exceptions off, malformed text gives a discarded value, which fails the is_object test
    // below.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object() || !root.contains("entries") || !root["entries"].is_array()) {
        engine::Log::Warning(
            "Owned birds: the stored text is not {\"entries\":[...]}; "
            "starting again with the pigeon alone");
        return std::nullopt;
    }
    // One line per kind of fault, however many entries have it: a damaged text may hold
    // hundreds of thousands.
    Tally noBird("name no bird", "skipped");
    Tally twice("name a bird listed before", "the first entry counts");
    Tally noLevel("have no integer level", "they keep level 1");
    BirdLevelDataWrapper wrapper;
    int index = 0;
    for (const nlohmann::json& item : root["entries"]) {
        // Counted from 0 over all items, skipped ones included, so the number matches the position
        // in the stored array.
        const std::string where = "entry " + std::to_string(index++);
        const nlohmann::json* bird =
            item.is_object() && item.contains("bird") ? &item["bird"] : nullptr;
        const std::optional<int> number = bird ? JsonFields::IntOf(*bird) : std::nullopt;
        const std::optional<Bird> value = number ? FromValue<Bird>(*number) : std::nullopt;
        if (!value) {
            // Only a plain value is shown: dumping a nested one recurses once per level, and a
            // damaged text can nest deep enough to overflow the stack.
            const std::string shown = !bird                  ? std::string(item.type_name())
                                      : bird->is_primitive() ? bird->dump()
                                                             : std::string(bird->type_name());
            noBird.Add(where + ", " + shown);
            continue;
        }
        // Tested before the level is read, so a repeated bird with a bad level counts as one
        // fault, not two.
        if (std::any_of(wrapper.entries.begin(), wrapper.entries.end(),
                        [&](const BirdLevelData& e) { return e.bird == *value; })) {
            twice.Add(where + ", " + std::string(ToString(*value)));
            continue;
        }
        BirdLevelData entry{*value, 1};
        if (const std::optional<int> level =
                item.contains("level") ? JsonFields::IntOf(item["level"]) : std::nullopt)
            entry.level = *level;
        else
            noLevel.Add(where);
        wrapper.entries.push_back(entry);
    }
    // Report is silent at a count of zero, so an intact list logs nothing.
    for (const Tally* tally : {&noBird, &twice, &noLevel}) tally->Report();
    return wrapper;
}

}  // namespace brimble::data
