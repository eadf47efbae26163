#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

#include "settings/os/os_settings_file.hpp"

namespace pixtallo::settings {
namespace {

// A file descriptor closed when it goes out of scope; closing it also drops its flock.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

// The file's bytes; none for no file (`missing` then true) or one that cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& path, bool& missing) {
    std::ifstream in(path, std::ios::binary);
    missing = !in && errno == ENOENT;
    if (!in) {
        return std::nullopt;
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return in.bad() ? std::nullopt : std::optional<std::string>(std::move(text));
}

bool write_whole(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The text in a new file beside `path`, flushed to the disk, then renamed over `path`.
bool replace_file(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::path temporary = path;
    temporary += ".new";
    bool written = false;
    {
        const Descriptor fd(
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        written = fd.get() >= 0 && write_whole(fd.get(), text) && ::fsync(fd.get()) == 0;
    }
    if (written && ::rename(temporary.c_str(), path.c_str()) == 0) {
        return true;
    }
    ::unlink(temporary.c_str());
    return false;
}

class PosixSettingsFile final : public SettingsFile {
  public:
    explicit PosixSettingsFile(std::filesystem::path path) : path_(std::move(path)) {}

    std::optional<std::string> read() const override {
        bool missing = false;
        std::optional<std::string> text = read_file(path_, missing);
        return missing ? std::string() : text;
    }

    bool change(const FileChange& change) override {
        std::error_code ignored;
        std::filesystem::create_directories(path_.parent_path(), ignored);
        std::filesystem::path lock_path = path_;
        lock_path += ".lock";
        const Descriptor lock(::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
        if (lock.get() < 0 || ::flock(lock.get(), LOCK_EX) != 0) {
            return false;
        }
        bool missing = false;
        const std::optional<std::string> current = read_file(path_, missing);
        if (!current && !missing) {
            return false;  // an unreadable file is left alone rather than overwritten
        }
        const std::optional<std::string> next = change(current);
        return !next || replace_file(path_, *next);
    }

  private:
    std::filesystem::path path_;
};

}  // namespace

std::unique_ptr<SettingsFile> settings_file_at(const SettingsPath& path) {
    return std::make_unique<PosixSettingsFile>(path);
}

}  // namespace pixtallo::settings
