#include "launch/quote_history.hpp"

namespace pixtallo::launch {
namespace {

// Names differ by a counter; past this many in one second something else is wrong.
constexpr int max_copies = 1000;

std::string folder_in(ProcessServices& services, const std::string& documents) {
    return documents + services.path_separator() + std::string(quote_folder_name);
}

}  // namespace

std::string quote_folder_path(ProcessServices& services) {
    const std::string documents = services.documents_folder();
    return documents.empty() ? std::string() : folder_in(services, documents);
}

PathOrProblem quote_folder(ProcessServices& services) {
    const std::string documents = services.documents_folder();
    if (documents.empty()) {
        return {{}, "找不到文档文件夹，无法保存报价单。"};
    }
    // The documents folder itself may be missing on a fresh account.
    if (const std::string why = services.make_folder(documents); !why.empty()) {
        return {{}, "无法创建文件夹 " + documents + "：" + why};
    }
    std::string folder = folder_in(services, documents);
    if (const std::string why = services.make_folder(folder); !why.empty()) {
        return {{}, "无法创建文件夹 " + folder + "：" + why};
    }
    return {std::move(folder), {}};
}

PathOrProblem keep_new_file(ProcessServices& services, const NewFileMaker& make) {
    PathOrProblem folder = quote_folder(services);
    if (!folder.problem.empty()) {
        return folder;
    }
    for (int copy = 1; copy <= max_copies; ++copy) {
        const auto [name, bytes] = make(copy);
        std::string path = folder.path + services.path_separator() + name;
        const NewFileResult written = services.write_new_file(path, bytes);
        switch (written.outcome) {
            case NewFileOutcome::Written:
                return {std::move(path), {}};
            case NewFileOutcome::Exists:
                continue;
            case NewFileOutcome::Failed:
                return {{}, "无法写入文件 " + path + "：" + written.error};
        }
    }
    return {{}, "无法在 " + folder.path + " 中找到一个未用的文件名。"};
}

}  // namespace pixtallo::launch
