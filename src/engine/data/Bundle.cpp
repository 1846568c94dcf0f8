/*
 * Packs a folder into a zip file and reads single files back out of it. Pack stores the scene
 * paths in the archive's comment, and the constructor takes them from there. Contains and Read
 * share one archive handle, so each holds the mutex while it uses it.
 */
#include "engine/data/Bundle.h"

#include "engine/data/ContentError.h"
#include "engine/system/Text.h"

#include <fmt/core.h>
#include <zip.h>

#include <set>

namespace qel {
namespace {

constexpr zip_uint64_t kLargestFile = 256 << 20;

}

// The deleter discards, so an archive that is dropped on an error leaves no changes on the disk.
Bundle::Archive Bundle::Open(const std::filesystem::path& file, int flags)
{
    int code = 0;
    if (zip* archive = zip_open(file.c_str(), flags, &code))
        return {archive, zip_discard};

    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text belongs to the error, so it is copied before zip_error_fini frees it.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw ContentError(file.string(), "the bundle cannot be opened: " + reason);
}

Bundle::Bundle(const std::filesystem::path& file) : _file(file), _archive(Open(file, ZIP_RDONLY))
{
    const char* comment = zip_get_archive_comment(_archive.get(), nullptr, ZIP_FL_ENC_RAW);
    for (std::string_view rest = comment ? comment : ""; !rest.empty();)
        _scenePaths.emplace_back(TakeUntil(rest, '\n'));
    // Scene paths have no extension, but entries in the archive do. Only the first scene is looked
    // up.
    if (_scenePaths.empty() || !Contains(_scenePaths.front() + ".json"))
        throw ContentError(file.string(), "the bundle holds no scene");
}

void Bundle::Pack(const std::filesystem::path& folder, std::span<const std::string> scenePaths,
                  const std::filesystem::path& file)
{
    Archive archive = Open(file, ZIP_CREATE | ZIP_TRUNCATE);
    const auto require = [&](bool done) {
        if (!done)
            throw ContentError(file.string(),
                               fmt::format("the bundle cannot be written: {}", zip_strerror(archive.get())));
    };

    // The set sorts the paths, as a directory iterator gives them in no particular order.
    for (const auto& path :
         std::set<std::filesystem::path>(std::filesystem::recursive_directory_iterator(folder), {})) {
        if (!is_regular_file(path))
            continue;
        // The file is only read in zip_close, so it must stay in place until then.
        zip_source_t* source = zip_source_file(archive.get(), path.c_str(), 0, 0);
        require(source &&
                zip_file_add(archive.get(), path.lexically_relative(folder).c_str(), source, ZIP_FL_ENC_UTF_8) >= 0);
    }

    std::string comment;
    for (const std::string& path : scenePaths)
        comment += path + '\n';
    require(zip_set_archive_comment(archive.get(), comment.data(), zip_uint16_t(comment.size())) == 0);
    // A successful close frees the archive, so the pointer is then released to keep the deleter
    // off it. After a failed one the archive is still there, for the message and for the deleter.
    require(zip_close(archive.get()) == 0);
    std::ignore = archive.release();
}

bool Bundle::Contains(const std::string& path) const
{
    const std::scoped_lock lock(_mutex);
    return zip_name_locate(_archive.get(), path.c_str(), 0) >= 0;
}

std::string Bundle::Read(const std::string& path) const
{
    const std::scoped_lock lock(_mutex);
    const auto damaged = [&](std::string_view reason) {
        return ContentError(_file.string(), fmt::format("{} cannot be read: {}", path, reason));
    };

    zip_stat_t stat;
    // Declared after the lock, so the entry is closed while the mutex is still held.
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen(_archive.get(), path.c_str(), 0),
                                                                  zip_fclose);
    if (!entry || zip_stat(_archive.get(), path.c_str(), 0, &stat) != 0)
        throw damaged(zip_strerror(_archive.get()));
    // Checked before the buffer is allocated, since the size comes from the file itself.
    if (stat.size > kLargestFile)
        throw damaged("it is too large");

    // The checksum is only compared when a read finds the end.
    std::string bytes(stat.size, '\0');
    char beyond = 0;
    // An entry listed with 100 bytes must give 100 and then 0. A further byte means it is longer
    // than listed, and -1 that the read or the checksum failed.
    if (zip_fread(entry.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(entry.get(), &beyond, 1) != 0)
        throw damaged("the bundle is damaged");
    return bytes;
}

}
