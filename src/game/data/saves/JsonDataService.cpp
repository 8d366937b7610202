#include "game/data/saves/JsonDataService.h"

#include "engine/device/Files.h"
#include "game/data/DataError.h"

#include <algorithm>
#include <utility>

namespace game {

bool JsonDataService::SaveData(std::string_view relativePath, const Encoder& encode) {
    const std::string path = FullPath(relativePath);
    std::string text;
    try {
        text = encode();
        // Looking for the file serves only the log line.
        if (log::IsOn(log::Level::Info)) {
            log::Info("{}", Exists(path) ? "Data exists. Deleting old file and writing a new one"
                                         : "Creating file for the first time!");
        }
    } catch (const std::exception& error) {
        log::Error("Unable to save data due to: {} {}", error.what(), Origin(error));
        return false;
    }
    if (_defers && !_isHeld) {
        _deferred.emplace_back(path, std::move(text));
        return true;
    }
    return Write(path, std::move(text));
}

bool JsonDataService::Write(const std::string& path, std::string text) {
    try {
        const auto entry = _unwritten.insert_or_assign(path, std::move(text)).first;
        if (!_isHeld) {
            _files.Write(path, entry->second);
            _unwritten.erase(entry);
        }
    } catch (const std::exception& error) {
        log::Error("Unable to save data due to: {} {}", error.what(), Origin(error));
        _failure = error.what();
        return false;
    }
    RetryFailed();
    return true;
}

int JsonDataService::Flush() {
    int failures = Settle(false);
    for (auto& [path, text] : std::exchange(_deferred, {})) {
        // After a failure, each is written by itself, which also tries the failed ones again.
        if (!_isHeld && _unwritten.empty()) {
            _files.WriteLater(path, std::move(text));
        } else {
            failures += Write(path, std::move(text)) ? 0 : 1;
        }
    }
    return failures;
}

int JsonDataService::Settle(bool waits) {
    std::optional<engine::Files::Unwritten> unwritten = _files.TakeUnwritten(waits);
    if (!unwritten) {
        return 0;
    }
    log::Info("Saves written later failed: {}", unwritten->reason);
    int failures = 0;
    for (auto& [path, text] : unwritten->files) {
        failures += Write(path, std::move(text)) ? 0 : 1;
    }
    return failures;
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
    Settle();
    for (auto& [path, text] : std::exchange(_deferred, {})) {
        _unwritten.insert_or_assign(path, std::move(text));
    }
    _files.WriteAll({_unwritten.begin(), _unwritten.end()});
    _unwritten.clear();
    _failure.reset();
    _isHeld = false;
}

void JsonDataService::Retry() {
    if (_isHeld) {
        return;
    }
    Flush();
    Settle();
    RetryFailed();
}

void JsonDataService::RetryFailed() {
    if (_isHeld) {
        return;
    }
    for (auto entry = _unwritten.begin(); entry != _unwritten.end();) {
        try {
            _files.Write(entry->first, entry->second);
            entry = _unwritten.erase(entry);
        } catch (const std::exception& error) {
            // The first failure was logged as an error; this one may come again with every coin.
            log::Info("Still unable to save: {}", error.what());
            _failure = error.what();
            ++entry;
        }
    }
    if (_unwritten.empty()) {
        _failure.reset();
    }
}

std::string JsonDataService::FullPath(std::string_view relativePath) const {
    return _files.DataDirectory() + std::string(relativePath);
}

bool JsonDataService::Exists(const std::string& path) const {
    return Unwritten(path) != nullptr || _files.Exists(path);
}

const std::string* JsonDataService::Unwritten(const std::string& path) const {
    const auto deferred =
        std::find_if(_deferred.rbegin(), _deferred.rend(), [&](const auto& save) { return save.first == path; });
    if (deferred != _deferred.rend()) {
        return &deferred->second;
    }
    const auto unwritten = _unwritten.find(path);
    return unwritten != _unwritten.end() ? &unwritten->second : nullptr;
}

} // namespace game
