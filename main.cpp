#include "ui/app.h"

int main(int argc, char **argv) { return Ui::runApplication(argc, argv); }
