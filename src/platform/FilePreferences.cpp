/*
 * Holds the preferences in a map that the constructor fills from a JSON file; setters change only
 * the map, and Flush writes the whole of it back. A failed read is kept in _unreadable:
 * RequireReadable then throws it and Flush writes nothing, so the file stays as it was. Content
 * that was read but is no JSON object only logs a warning, and the next Flush after a change
 * replaces it.
 */
#include "platform/FilePreferences.h"

#include "engine/Error.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

namespace platform {

using nlohmann::json;

FilePreferences::FilePreferences(engine::Files& files)
    : _files(files), _path(files.DataDirectory() + "/preferences.json") {
    try {
        Load();
    } catch (const engine::Error& error) {
        engine::log::Warning("Starting without preferences. {}", error.what());
    }
}

void FilePreferences::Load() {
    std::string bytes;
    try {
        if (!_files.Exists(_path)) {
            return;
        }
        bytes = _files.Read(_path);
    } catch (const engine::Error& error) {
        _unreadable = error;
        return;
    }
    // Told not to throw, the parser returns a discarded value for broken text. That is no object
    // either, so one test covers both.
    const json stored = json::parse(bytes, nullptr, false);
    if (!stored.is_object()) {
        throw engine::Error(_path + " is damaged");
    }
    for (const auto& [key, value] : stored.items()) {
        if (value.is_string()) {
            _values[key] = value.get<std::string>();
        } else if (value.is_number_integer() && value.get<double>() == value.get<int>()) {
            // Integers beyond an int are left out: 3000000000 would become -1294967296, which
            // differs from its double.
            _values[key] = value.get<int>();
        }
    }
}

template <class T>
std::optional<T> FilePreferences::Get(const std::string& key) const {
    const auto found = _values.find(key);
    if (found == _values.end() || !std::holds_alternative<T>(found->second)) {
        return std::nullopt;
    }
    return std::get<T>(found->second);
}

std::optional<std::string> FilePreferences::GetString(const std::string& key) const {
    return Get<std::string>(key);
}

std::optional<int> FilePreferences::GetInt(const std::string& key) const {
    return Get<int>(key);
}

void FilePreferences::Set(const std::string& key, Value value) {
    _values[key] = std::move(value);
    _changed = true;
}

void FilePreferences::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void FilePreferences::SetInt(const std::string& key, int value) {
    Set(key, value);
}

void FilePreferences::RequireReadable() const {
    if (_unreadable) {
        throw *_unreadable;
    }
}

void FilePreferences::Flush() {
    if (_frozen || !_changed || _unreadable) {
        return;
    }
    json stored;
    for (const auto& entry : _values) {
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    }
    try {
        // Text that is not UTF-8 gets replacement characters, since the default handler throws a
        // JSON error that the catch below does not take.
        _files.Write(_path, stored.dump(2, ' ', false, json::error_handler_t::replace) + '\n');
        // Stays true after a failed write, so that the next Flush tries again.
        _changed = false;
        _failure.reset();
    } catch (const engine::Error& error) {
        engine::log::Error("{}", error.what());
        _failure = error.what();
    }
}

} // namespace platform
