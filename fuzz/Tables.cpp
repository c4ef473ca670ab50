#include "Engine/io/Files.h"
#include "Engine/io/MessageBox.h"
#include "Entries.h"
#include "support/AllTables.h"
#include "support/ScratchContent.h"

#include <cstdio>

// The chosen file is read from a folder ahead of the sample content, which gives the table's other files.
void fuzz::table(std::string_view bytes)
{
    static auto* content = [] {
        engine::setMessageBoxPresenter([](const std::string&, const std::string&) {});
        return new ScratchContent;
    }();
    if (bytes.size() < 2)
        return;
    const std::vector<TableManager>& managers = allTableManagers();
    const TableManager& manager = managers[takeChoice(bytes, managers.size())];
    const TableSource& source = manager.sources[takeChoice(bytes, manager.sources.size())];

    const std::string path = content->write(source.path, std::string(bytes));
    manager.loadAfresh();
    std::remove(path.c_str());
    // Forgets where each file was found, so that the next input finds the sample file again.
    engine::Files::setContentRoots({content->path(), sampleContentFolder()});
}
