#pragma once
// Runs a test under a given user locale (Qt's default locale and, where the system has
// it, the C library's numeric locale) and puts the previous ones back afterwards.
#include <QLocale>
#include <clocale>
#include <string>

class LocaleGuard {
public:
    explicit LocaleGuard(const QString& name) : qtBefore_(QLocale()) {
        if (const char* c = std::setlocale(LC_NUMERIC, nullptr)) cBefore_ = c;
        QLocale::setDefault(QLocale(name));
        const std::string posix = name.toStdString() + ".UTF-8";
        std::setlocale(LC_NUMERIC, posix.c_str());  // may be missing; Qt's locale still differs
    }
    ~LocaleGuard() {
        QLocale::setDefault(qtBefore_);
        std::setlocale(LC_NUMERIC, cBefore_.c_str());
    }

private:
    QLocale qtBefore_;
    std::string cBefore_ = "C";
};
