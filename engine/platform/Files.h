#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

/// Failures throw std::runtime_error, naming the path and the cause. Nothing here waits on a pipe or a
/// device put in a file's place: such a path is refused. Other programs, and other copies of the game, may
/// write the same files at the same time: each reader still finds one writer's whole bytes.
namespace vantoro::Files {

bool Exists(const std::string& path);
/// A file longer than `mostBytes` is refused.
std::string Read(const std::string& path, std::size_t mostBytes = std::size_t{256} << 20);

/// Writes a file beside its place under a name of its own, flushes it to the disk and renames it over the
/// place, so that whatever happens the path holds either the old bytes or one writer's new bytes. Only a
/// file is replaced, and it keeps its owner and permissions, but for one: its owner may always read it. A
/// symbolic link is written through to the file that it names. What crashed writes left beside the file is
/// cleared; a live writer's file never is.
class AtomicWriter {
public:
    explicit AtomicWriter(const std::string& path);

    /// A file that replaces none, which only `CommitAsNew` puts in place.
    struct NewFile {
        /// A name that the writes of one kind share, so that each clears what a crashed one left beside it.
        /// Only the temporary file is made beside it: what the name itself holds, if anything, is left alone,
        /// and lends the file nothing, nor is a link there followed.
        std::string stem;
        /// The file that the bytes are for, which failures name.
        std::string shownAs;
    };
    explicit AtomicWriter(const NewFile& newFile);
    AtomicWriter(const AtomicWriter&) = delete;
    AtomicWriter& operator=(const AtomicWriter&) = delete;
    /// Without `Commit`, the file is left as it was.
    ~AtomicWriter();

    void Write(std::string_view bytes);
    /// Puts the bytes written in the file's place, and syncs the folder, so that a new file survives a
    /// power cut too.
    void Commit();
    /// Puts the bytes written under `newPath`, which lies in the same folder, only where no file has that
    /// name yet, and says whether it did. When it did not, they are kept for another name. What a crash
    /// leaves is cleared by the next writer of this writer's own path, or stem. Where a file system can
    /// neither rename without replacing nor link, the name is taken under the folder's lock once it is seen
    /// free; where it cannot lock either, by first making an empty file of that name, which a crash can
    /// leave behind. The log says which once for the folder. Failures name `newPath`.
    bool CommitAsNew(const std::string& newPath);

private:
    void Start();
    [[noreturn]] void Fail(const char* cause);
    void Discard() noexcept;

    std::string path, target, temporary;
    bool replacesNone = false;
    int file = -1;
};

/// Held while several files of a folder change together, so that another program's changes do not cross
/// these: one that takes it too waits for this one to go, for a second at most. The folder must exist. Where
/// a file system can lock only files, it leaves an empty file of this name in the folder. Where no lock is to
/// be had, not even that file's, the folder's files change as if no other program were there, and the log
/// says so once for the folder.
class FolderLock {
public:
    static constexpr std::string_view kFolderLockName = ".lock";

    explicit FolderLock(const std::string& folder);
    /// Taken for the one file of the folder that failures name.
    FolderLock(const std::string& folder, const std::string& file);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// False where no lock is to be had.
    bool Held() const { return held; }

private:
    int lock = -1;
    bool held = false;
};

/// The same in one call.
void WriteAtomically(const std::string& path, std::string_view bytes);
/// Adds the bytes at the end of a file, which is made when missing, whole or not at all. Gives the file's
/// length afterwards.
std::size_t Append(const std::string& path, std::string_view bytes);
/// Replaces a file's bytes with what `change` makes of them, while appends and other changes, from any
/// process, wait for it, so that none of theirs is lost. A file longer than `mostBytes` is refused.
void Change(const std::string& path, const std::function<std::string(std::string)>& change,
            std::size_t mostBytes = std::size_t{256} << 20);

}  // namespace vantoro::Files
