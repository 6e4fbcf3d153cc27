#pragma once

#include <QString>
#include <QtGlobal>

#include "formharness.h"

// The window the micro-benchmarks measure: a FormHarness built and shown on
// construction, used as the Form1 it holds.
class BenchForm : public FormHarness {
public:
    explicit BenchForm(const QString& commandLine = QString()) {
        if (!start(commandLine)) qWarning("the benchmark window is not active");
    }

    Form1& operator*() { return *form; }
    Form1* operator->() { return form.get(); }
};
