/*
 * Lets the command-line handler end the run with its status; otherwise opens the window on the
 * start document, applying any edits to its inputs.
 */
#include "cli/run.h"
#include "document/edits.h"
#include "ui/app.h"

int main(int argc, char **argv)
{
    Cli::WindowStart start;
    if (const auto status = Cli::handle(argc, argv, start))
        return *status;
    Ui::Program::StartDocument document{start.document, {}};
    if (!start.changes.empty())
        document.adjust = [edits = start.changes](const Doc::Inputs &inputs) { return Doc::applied(edits, inputs); };
    return Ui::runApplication(argc, argv, document);
}
