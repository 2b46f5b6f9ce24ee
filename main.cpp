#include <utility>

#include "cli/run.h"
#include "ui/app.h"
#include "ui/documents.h"

int main(int argc, char **argv)
{
    Cli::WindowStart start;
    if (const auto status = Cli::handle(argc, argv, start))
        return *status;
    Ui::StartDocument document{start.document, {}};
    if (!start.changes.empty())
        document.adjust = [changes = start.changes](Files::ParameterSet set) { return changes.appliedTo(set); };
    Ui::setStartDocument(std::move(document));
    return Ui::runApplication(argc, argv);
}
