#include "toolkit/commondialog.h"

#include "toolkit/prompter.h"

void CommonDialog::showOpen() {
    if (const auto chosen = prompter_.openFile(fileName_)) fileName_ = *chosen;
}
