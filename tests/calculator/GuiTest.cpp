#include "GuiTest.h"

#include "Evaluate.h"
#include "InfoTips.h"
#include "RichEditV2.h"
#include "SettingsStore.h"
#include "Version.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace quorbel {

namespace {

int argumentCount = 1;
char programName[] = "calculator_tests";
char* arguments[] = {programName, nullptr};

// The application lives for the whole test program, as in the real one; it
// is made only when tests run, not when they are merely listed.
class TApplicationEnvironment : public testing::Environment {
public:
    void SetUp() override { application_ = std::make_unique<TQuorbelApplication>(argumentCount, arguments); }
    void TearDown() override { application_.reset(); }
    std::unique_ptr<TQuorbelApplication> application_;
};

TApplicationEnvironment* const environment =
    static_cast<TApplicationEnvironment*>(testing::AddGlobalTestEnvironment(new TApplicationEnvironment));

constexpr int WelcomeLines = 4;

} // namespace

TQuorbelApplication& App()
{
    return *environment->application_;
}

QStringList Lines(const QListWidget* list)
{
    QStringList lines;
    for (int row = 0; row < list->count(); ++row)
        lines << list->item(row)->text();
    return lines;
}

std::string TopLine(const TForm2& about)
{
    return about.RichEdit1->cursorForPosition(QPoint(8, 8)).block().text().toStdString();
}

void GuiTest::SetUp()
{
    directory_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(directory_->isValid());
    previousDirectory_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(directory_->path()));
    // QSettings takes the path for every store it opens from now on.
    settingsDirectory_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(settingsDirectory_->isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDirectory_->path());
    StoreVersion(QString::fromLatin1(VersionText));
    InitRandomTips(1);
    InitEngine();
    QGuiApplication::clipboard()->clear();
    App().FaultPresenter = [this](const QString& text) { faults_ << text; };
}

void GuiTest::TearDown()
{
    windows_.reset();
    DoneEngine();
    QDir::setCurrent(previousDirectory_);
    directory_.reset();
    settingsDirectory_.reset();
}

TQuorbelWindows& GuiTest::Start()
{
    windows_ = std::make_unique<TQuorbelWindows>();
    windows_->Rechner->ConfirmQuit = [](const QString&) {
        ADD_FAILURE() << "unexpected quit question";
        return false;
    };
    windows_->Rechner->AskSaveChanges = [](const QString&) {
        ADD_FAILURE() << "unexpected save question";
        return TRechner::TSaveAnswer::Cancel;
    };
    windows_->Rechner->show();
    // On a first start the about window takes over at the first activation.
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return windows_->Rechner->isActiveWindow() || windows_->Form2->isVisible(); }));
    return *windows_;
}

void GuiTest::DiscardChangesWhenQuitting()
{
    Rechner().AskSaveChanges = [](const QString&) { return TRechner::TSaveAnswer::Discard; };
}

void GuiTest::Restart()
{
    windows_.reset();
    DoneEngine();
    InitEngine();
}

void GuiTest::Calculate(const QString& line)
{
    QLineEdit* edit = Rechner().Edit1;
    edit->selectAll();
    // QTest types ASCII only; other text arrives as an input method would put it.
    const bool ascii = std::all_of(line.begin(), line.end(), [](QChar c) { return c.unicode() < 128; });
    if (line.isEmpty())
        edit->clear();
    else if (ascii)
        QTest::keyClicks(edit, line);
    else
        edit->insert(line);
    QTest::keyClick(edit, Qt::Key_Return);
}

QStringList GuiTest::History() const
{
    return Lines(windows_->Rechner->ListBox1);
}

QStringList GuiTest::NewHistory() const
{
    return History().mid(WelcomeLines);
}

void GuiTest::WriteFile(const QString& name, const QByteArray& contents)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

void GuiTest::StoreVersion(const QString& version)
{
    const std::unique_ptr<QSettings> settings = OpenSettings();
    settings->setValue(VersionKey(), version);
    settings->sync();
    ASSERT_EQ(settings->status(), QSettings::NoError);
}

void GuiTest::ForgetSettings()
{
    const std::unique_ptr<QSettings> settings = OpenSettings();
    settings->remove(QString::fromLatin1(SettingsKey));
    settings->sync();
}

QVariant GuiTest::StoredVersion()
{
    return OpenSettings()->value(VersionKey());
}

QByteArray GuiTest::ReadFile(const QString& name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll();
}

} // namespace quorbel
