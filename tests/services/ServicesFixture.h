#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/context/ServiceContext.h"
#include "engine/core/AppPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/services/LocalAdvertNetwork.h"

namespace brimble::test {

/// A fresh engine and a fresh data folder per test, with the process-wide settings restored.
class ServicesFixture : public ::testing::Test {
  protected:
    /// `store`, when given, is installed as the preference store (not owned).
    explicit ServicesFixture(engine::PreferenceStore* store = nullptr) {
        static int counter = 0;
        _dir = std::filesystem::temp_directory_path() /
               ("brimble-services-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        engine::ServiceContext::Services services;
        services.dataDir = _dir;
        services.store = store;
        _services.emplace(services);
    }
    ~ServicesFixture() override {
        _services.reset();
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

    /// Runs `frames` headless frames of 1/60 s.
    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60.0);
    }
    void Seconds(double seconds) { Frames(int(seconds * 60.0 + 0.5)); }
    /// The engine's advert network (a fresh one per test: answers Finished, not interactive).
    engine::LocalAdvertNetwork& Network() { return engine.GetSystem<engine::LocalAdvertNetwork>(); }

    const std::filesystem::path& DataDir() const { return _dir; }
    std::filesystem::path Outbox(const std::string& name) const {
        return _dir / "analytics" / name;
    }
    /// Every line of an outbox file, parsed as a reader would (ordered: member order matters).
    std::vector<nlohmann::ordered_json> ReadOutbox(const std::string& name) const {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(Outbox(name));
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }
    /// The raw text of an outbox file.
    std::string RawOutbox(const std::string& name) const {
        std::ifstream in(Outbox(name));
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    engine::Engine engine;
    engine::LogCapture log;

  private:
    std::filesystem::path _dir;
    std::optional<engine::ServiceContext> _services;
};

}  // namespace brimble::test
