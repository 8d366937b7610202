#pragma once

#include "platform/DiskFiles.h"
#include "platform/Options.h"
#include "support/TempDirectory.h"

#include <SQLiteCpp/Database.h>

namespace support {

/// A folder with another table database than the game's own. Both operations answer the folder, for `options.tables`.
class PackagedTables {
public:
    std::string Original() const { return _disk.Read(_disk.AssetDirectory() + "/KT9.db"); }
    std::string Holding(std::string_view bytes) {
        _disk.Write(_path, bytes);
        return _folder.Path();
    }
    /// The game's tables after these statements.
    std::string Edited(const std::string& sql) {
        Holding(Original());
        SQLite::Database(_path, SQLite::OPEN_READWRITE).exec(sql);
        return _folder.Path();
    }

private:
    TempDirectory _folder;
    std::string _path = _folder.Path() + "/KT9.db";
    platform::DiskFiles _disk{_folder.Path(), platform::FindAssetDirectory()};
};

} // namespace support
