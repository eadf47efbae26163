#pragma once
// The platform's own desktop services, with the documents folder in a scratch folder of the
// test's own (removed afterwards with all it holds) and the opener only noted; and what the tests
// do to the files there as another program or the user would.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "launch/process_services.hpp"

namespace pixtallo::tests {

// The real services of the platform the tests run on: xdg on Linux, Win32 on Windows.
std::unique_ptr<launch::ProcessServices> platform_services();

class ScratchDocuments final : public launch::ProcessServices {
  public:
    ScratchDocuments();
    ~ScratchDocuments() override;
    ScratchDocuments(const ScratchDocuments&) = delete;
    ScratchDocuments& operator=(const ScratchDocuments&) = delete;

    bool shell_open(std::string_view address) override {
        opened.emplace_back(address);
        return true;
    }
    bool open_in_web_browser(std::string_view) override { return false; }
    bool open_web_page(std::string_view) override { return false; }
    std::string system_calculator() override { return {}; }
    std::optional<launch::StartedProgram> start_program(const std::string&) override {
        return std::nullopt;
    }
    void wait_until_ready(const launch::StartedProgram&, std::chrono::milliseconds) override {}
    void release(const launch::StartedProgram&) override {}
    std::string documents_folder() override { return folder_; }
    std::string make_folder(const std::string& path) override { return real_->make_folder(path); }
    launch::NewFileResult write_new_file(const std::string& path, std::string_view bytes) override {
        return real_->write_new_file(path, bytes);
    }
    launch::AppendResult append_to_file(const std::string& path,
                                        const launch::AppendedBytes& bytes) override {
        return real_->append_to_file(path, bytes);
    }
    launch::FileRead read_file(const std::string& path) override { return real_->read_file(path); }
    bool file_exists(const std::string& path) override { return real_->file_exists(path); }
    char path_separator() const override { return real_->path_separator(); }
    engine::CalendarTime local_time() override { return real_->local_time(); }
    void report(std::string_view) override {}

    std::vector<std::string> opened;

  private:
    std::unique_ptr<launch::ProcessServices> real_ = platform_services();
    std::string folder_;
};

// The file's bytes; empty when it cannot be read.
std::string file_bytes(const std::string& path);

// Writes the file anew with these bytes, as another program would.
void replace_file(const std::string& path, std::string_view bytes);

// The file made read-only while it lives, as the user or the system can make it: even a program
// of an administrator (or root) cannot write it then.
class ReadOnlyFile {
  public:
    explicit ReadOnlyFile(std::string path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // False when this system cannot make the file read-only for the test's user.
    bool made() const { return made_; }

  private:
    std::string path_;
    bool made_ = false;
};

#ifdef _WIN32
// The file held open as Excel holds a workbook it shows: for reading, letting others only read.
class HeldOpenFile {
  public:
    explicit HeldOpenFile(const std::string& path);
    ~HeldOpenFile();
    HeldOpenFile(const HeldOpenFile&) = delete;
    HeldOpenFile& operator=(const HeldOpenFile&) = delete;

    // False when the file could not be opened.
    bool held() const;

  private:
    void* handle_;
};
#endif

}  // namespace pixtallo::tests
