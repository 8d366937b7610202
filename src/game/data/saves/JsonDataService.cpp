#include "game/data/saves/JsonDataService.h"

#include "engine/device/Files.h"
#include "game/data/DataError.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace game {
namespace {

/// Beyond this many records waiting, only each file's newest is kept, in the order of their last saves. What the
/// last action gets then still follows what it gives, but a crash between them may lose what earlier ones got.
constexpr std::size_t kMostUnwritten = 32;

} // namespace

bool JsonDataService::SaveData(std::string_view relativePath, const Encoder& encode) {
    const std::string path = FullPath(relativePath);
    std::string text;
    try {
        text = encode();
    } catch (const std::exception& error) {
        log::Error("Unable to save data due to: {} {}", error.what(), Origin(error));
        return false;
    }
    // Looking for the file serves only the log line, so it never decides whether the record is written: something
    // that cannot be looked at, such as a link to nothing, is replaced like any file.
    if (log::IsOn(log::Level::Info)) {
        bool exists = true;
        try {
            exists = Exists(path);
        } catch (const std::exception&) {
        }
        log::Info("{}", exists ? "Data exists. Deleting old file and writing a new one"
                               : "Creating file for the first time!");
    }
    Queue(path, std::move(text));
    if (_isHeld) {
        return true;
    }
    try {
        WriteWaiting();
    } catch (const std::exception& error) {
        log::Error("Unable to save data due to: {} {}", error.what(), Origin(error));
        _failure = error.what();
        return false;
    }
    return true;
}

void JsonDataService::Queue(const std::string& path, std::string text) {
    // A record that only replaces the one just before it passes through no state of the files that matters.
    if (!_unwritten.empty() && _unwritten.back().first == path) {
        _unwritten.back().second = std::move(text);
        return;
    }
    _unwritten.emplace_back(path, std::move(text));
    if (_unwritten.size() <= kMostUnwritten) {
        return;
    }
    std::vector<std::pair<std::string, std::string>> newest;
    for (auto record = _unwritten.rbegin(); record != _unwritten.rend(); ++record) {
        if (std::ranges::none_of(newest, [&](const auto& kept) { return kept.first == record->first; })) {
            newest.push_back(std::move(*record));
        }
    }
    _unwritten.assign(std::make_move_iterator(newest.rbegin()), std::make_move_iterator(newest.rend()));
}

void JsonDataService::WriteWaiting() {
    auto record = _unwritten.begin();
    try {
        for (; record != _unwritten.end(); ++record) {
            _files.Write(record->first, record->second);
        }
    } catch (...) {
        _unwritten.erase(_unwritten.begin(), record);
        throw;
    }
    _unwritten.clear();
    _failure.reset();
}

void JsonDataService::LoadData(std::string_view relativePath, const Decoder& decode) const {
    const std::string path = FullPath(relativePath);
    if (!Exists(path)) {
        log::Error("Cannot load file at {}. File does not exist!", path);
        throw Error(path + " does not exist!");
    }
    try {
        const std::string* unwritten = Unwritten(path);
        decode(unwritten != nullptr ? *unwritten : _files.Read(path));
    } catch (const std::exception& error) {
        log::Error("Failed to load data due to: {} {}", error.what(), Origin(error));
        throw DataError(relativePath.substr(1), error);
    }
}

bool JsonDataService::CheckExistFile(std::string_view relativePath) const {
    const std::string path = FullPath(relativePath);
    if (!Exists(path)) {
        log::Info("Cannot load file at {}. File does not exist!", path);
        return false;
    }
    return true;
}

void JsonDataService::Release() {
    WriteWaiting();
    _isHeld = false;
}

bool JsonDataService::Retry() {
    if (_isHeld) {
        return _unwritten.empty();
    }
    try {
        WriteWaiting();
    } catch (const std::exception& error) {
        // The first failure was logged as an error; this one may come again with every coin.
        log::Info("Still unable to save: {}", error.what());
        _failure = error.what();
        return false;
    }
    return true;
}

std::string JsonDataService::FullPath(std::string_view relativePath) const {
    return _files.DataDirectory() + std::string(relativePath);
}

bool JsonDataService::Exists(const std::string& path) const {
    return Unwritten(path) != nullptr || _files.Exists(path);
}

const std::string* JsonDataService::Unwritten(const std::string& path) const {
    const auto last =
        std::find_if(_unwritten.rbegin(), _unwritten.rend(), [&](const auto& record) { return record.first == path; });
    return last != _unwritten.rend() ? &last->second : nullptr;
}

} // namespace game
