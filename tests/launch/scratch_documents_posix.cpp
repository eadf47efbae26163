/*
 * Gives the POSIX tests their process services, a scratch documents folder inside a fresh
 * temporary directory, raw file reads and writes, and a guard that makes a file unwritable while
 * it lives. ReadOnlyFile needs set_immutable only when running as root, because mode bits alone do
 * not stop root's writes.
 */
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <linux/fs.h>
#include <sstream>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "launch/xdg/xdg_process_services.hpp"
#include "tests/launch/scratch_documents.hpp"

namespace pixtallo::tests {
namespace {

// root writes whatever the mode says; the immutable flag stops it too. On for `on`, else off.
bool set_immutable(const std::string& path, bool on) {
    // A read-only descriptor is enough for the flag ioctls, so this still works on a file that has
    // already been made 0444.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // Only the immutable bit changes, and every other flag that was read back is written back
        // as it was.
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

}  // namespace

std::unique_ptr<launch::ProcessServices> platform_services() {
    return std::make_unique<launch::xdg::XdgProcessServices>("", std::cerr);
}

ScratchDocuments::ScratchDocuments() {
    char pattern[] = "/tmp/pixtallo-documents-XXXXXX";
    // mkdtemp fills in the six X's in place, so the folder's parent is a unique directory that the
    // destructor removes whole.
    folder_ = ::mkdtemp(pattern);
    folder_ += "/我的 文档";  // a blank and Chinese, as users have them
}

ScratchDocuments::~ScratchDocuments() {
    // Removing the parent rather than the documents folder clears everything a test made under the
    // scratch root.
    std::filesystem::remove_all(std::filesystem::path(folder_).parent_path());
}

std::string file_bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void replace_file(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

ReadOnlyFile::ReadOnlyFile(std::string path) : path_(std::move(path)) {
    // As root the mode alone is not enough, so made_ also needs the immutable flag; for other
    // users chmod alone counts.
    made_ = ::chmod(path_.c_str(), 0444) == 0 && (::geteuid() != 0 || set_immutable(path_, true));
}

ReadOnlyFile::~ReadOnlyFile() {
    // The flag has to come off first, since chmod and any later removal of the scratch folder fail
    // on an immutable file.
    if (::geteuid() == 0) {
        set_immutable(path_, false);
    }
    ::chmod(path_.c_str(), 0644);
}

}  // namespace pixtallo::tests
