#pragma once
// What a benchmark of the desktop program needs around it: the offscreen
// platform, an empty working directory and private settings that already
// hold this release (so no first-start window opens), and a started engine.

#include "Evaluate.h"
#include "SettingsStore.h"
#include "Version.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

class TPrivateSession {
public:
    TPrivateSession()
    {
        QDir::setCurrent(work_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
        quorbel::OpenSettings()->setValue(quorbel::VersionKey(), QString::fromLatin1(quorbel::VersionText));
        quorbel::InitEngine();
    }
    ~TPrivateSession() { quorbel::DoneEngine(); }
    TPrivateSession(const TPrivateSession&) = delete;
    TPrivateSession& operator=(const TPrivateSession&) = delete;

private:
    QTemporaryDir work_;
    QTemporaryDir settings_;
};
