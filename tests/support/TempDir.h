#pragma once

#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes.
class TTempDir final
{
public:
    TTempDir();
    ~TTempDir();
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    const std::string& Path() const { return Folder; }
    // Path of an entry inside the folder.
    std::string File(const std::string& name) const { return Folder + "/" + name; }

private:
    std::string Folder;
};
