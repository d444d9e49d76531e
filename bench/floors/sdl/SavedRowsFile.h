#pragma once

// The rows brimble saved on quit, as a file the minimal SDL2 program reads to save the same.
// One row a line, texts prefixed by their length in bytes (they may hold any byte):
//   int KEYLENGTH KEY NUMBER
//   text KEYLENGTH KEY TEXTLENGTH TEXT
#include <cstddef>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "floors/BareSqliteSave.h"

namespace brimble::bench::floors {

inline bool WriteSavedRows(const std::string& file, const std::vector<PrefRow>& rows) {
    std::ofstream out(file, std::ios::binary);
    for (const PrefRow& row : rows) {
        out << (row.isText ? "text " : "int ") << row.key.size() << ' ' << row.key << ' ';
        if (row.isText)
            out << row.text.size() << ' ' << row.text << '\n';
        else
            out << row.number << '\n';
    }
    return bool(out.flush());
}

// Null when the file cannot be read or is not such a list.
inline std::optional<std::vector<PrefRow>> ReadSavedRows(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // A length, one space, then that many bytes.
    const auto counted = [&in](std::string& text) {
        std::size_t length = 0;
        if (!(in >> length) || in.get() != ' ') return false;
        text.resize(length);
        return bool(in.read(text.data(), std::streamsize(length)));
    };
    std::vector<PrefRow> rows;
    std::string kind;
    while (in >> kind) {
        PrefRow row;
        row.isText = kind == "text";
        if ((!row.isText && kind != "int") || !counted(row.key)) return std::nullopt;
        if (row.isText ? !counted(row.text) : !(in >> row.number)) return std::nullopt;
        rows.push_back(std::move(row));
    }
    return in.eof() ? std::optional(std::move(rows)) : std::nullopt;
}

}  // namespace brimble::bench::floors
