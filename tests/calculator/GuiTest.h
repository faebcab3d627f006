#pragma once
// The fixture of the calculator tests: one application per test program, and
// per test a fresh engine, an empty temporary working directory, a temporary
// settings store that already knows this release (so the about window does
// not open by itself), normal info tips and a record of the failures the
// application reported instead of showing a box.

#include "QuorbelApplication.h"
#include "QuorbelWindows.h"

#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

// Readable QString values in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& lines, std::ostream* out)
{
    *out << '{';
    for (const QString& line : lines)
        *out << " \"" << line.toStdString() << '"';
    *out << " }";
}
QT_END_NAMESPACE

namespace quorbel {

TQuorbelApplication& App();

class GuiTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the program's windows as start-up does and shows the main one.
    TQuorbelWindows& Start();
    // Ends the run like the program: windows gone, engine shut down; then a
    // fresh engine, as the next start in the same directory would have.
    void Restart();

    TRechner& Rechner() { return *windows_->Rechner; }
    TForm2& About() { return *windows_->Form2; }

    // Answers "Discard" when quitting asks to save changed definitions.
    void DiscardChangesWhenQuitting();

    // Types a line into the main input line (replacing its text) and presses Enter.
    void Calculate(const QString& line);
    QStringList History() const;
    // The history lines added since the welcome lines.
    QStringList NewHistory() const;

    static void WriteFile(const QString& name, const QByteArray& contents);
    static QByteArray ReadFile(const QString& name);

    // The settings store's version value: written as a release would, removed
    // with its key as on a first start, read back (invalid when missing).
    static void StoreVersion(const QString& version);
    static void ForgetSettings();
    static QVariant StoredVersion();
    // The directory that stands for the user's configuration directory.
    QString ConfigDirectory() const { return settingsDirectory_->path(); }

    QStringList faults_;

private:
    std::unique_ptr<QTemporaryDir> directory_;
    std::unique_ptr<QTemporaryDir> settingsDirectory_;
    QString previousDirectory_;
    std::unique_ptr<TQuorbelWindows> windows_;
};

QStringList Lines(const QListWidget* list);
// The paragraph shown in the first line of the about window's help view.
std::string TopLine(const TForm2& about);

} // namespace quorbel
