/*
 * Windows counterparts of the scratch-document helpers: the Win32 process services, a documents
 * folder with a blank and Chinese characters inside a fresh temporary folder, file reads and
 * writes, a handle that keeps a file open, and a read-only guard. Paths arrive as UTF-8 strings
 * and go through text::to_wide before each Windows call, and from_wide on the way back.
 */
#include <windows.h>

#include "launch/win32/win32_process_services.hpp"
#include "tests/launch/scratch_documents.hpp"
#include "tests/win32/scratch_files.hpp"
#include "text/wide.hpp"

namespace pixtallo::tests {
namespace {

// The folder and all it holds.
void remove_folder(const std::wstring& folder) {
    WIN32_FIND_DATAW found{};
    // The wildcard lists every entry, including the . and .. entries skipped below.
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") {
                continue;
            }
            const std::wstring path = folder + L"\\" + name;
            // Subfolders are emptied recursively first, because RemoveDirectoryW at the end only
            // removes an empty folder.
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                remove_folder(path);
            } else {
                // Clearing the attributes first lets a read-only file be deleted, such as one left
                // by ReadOnlyFile.
                SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(path.c_str());
            }
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

}  // namespace

std::unique_ptr<launch::ProcessServices> platform_services() {
    return std::make_unique<launch::win32::Win32ProcessServices>();
}

ScratchDocuments::ScratchDocuments() {
    const std::wstring root = win32::temporary_path(L"pxd");
    // Only the root is created here, not the documents folder inside it.
    CreateDirectoryW(root.c_str(), nullptr);
    folder_ = text::from_wide(root + L"\\我的 文档");  // a blank and Chinese, as users have them
}

ScratchDocuments::~ScratchDocuments() {
    const std::wstring folder = text::to_wide(folder_);
    // Cutting at the last backslash gives the temporary root, so the whole tree goes, not only the
    // documents folder.
    remove_folder(folder.substr(0, folder.find_last_of(L'\\')));
}

std::string file_bytes(const std::string& path) {
    return win32::file_bytes(text::to_wide(path));
}

// Sharing only reads lets others open the file to read, while opening it to write or delete fails
// as long as the handle lives.
HeldOpenFile::HeldOpenFile(const std::string& path)
    : handle_(CreateFileW(text::to_wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}

bool HeldOpenFile::held() const {
    return handle_ != INVALID_HANDLE_VALUE;
}

HeldOpenFile::~HeldOpenFile() {
    if (handle_ != INVALID_HANDLE_VALUE) {
        CloseHandle(handle_);
    }
}

void replace_file(const std::string& path, std::string_view bytes) {
    if (FILE* file = _wfopen(text::to_wide(path).c_str(), L"wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
}

// Wine run by root maps the attribute to the file's mode, which root's writes ignore: then the
// file is not read-only for the test, and made() says so.
ReadOnlyFile::ReadOnlyFile(std::string path) : path_(std::move(path)) {
    const std::wstring wide = text::to_wide(path_);
    if (!SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY)) {
        return;
    }
    // A write open is the real test: the attribute can be set yet not enforced, and only a refused
    // open proves the file is read-only.
    HANDLE writer = CreateFileW(wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    made_ = writer == INVALID_HANDLE_VALUE;
    if (!made_) {
        CloseHandle(writer);
    }
}

ReadOnlyFile::~ReadOnlyFile() {
    // Resetting the attributes to normal lets later writes and the scratch folder's removal go
    // through.
    SetFileAttributesW(text::to_wide(path_).c_str(), FILE_ATTRIBUTE_NORMAL);
}

}  // namespace pixtallo::tests
