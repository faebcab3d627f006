// The settings store and its version check, and the two hidden switches.

#include "GuiTest.h"

#include "InfoTips.h"
#include "SettingsStore.h"
#include "Version.h"
#include "rechnerinfo.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <optional>

namespace quorbel {

TEST_F(GuiTest, VersionCheckOpensTheAboutWindowOnceAfterAFirstStartOrAnUpdate)
{
    struct TVersionCase {
        const char* name;
        std::optional<QString> stored;
        bool opens;
    };
    const TVersionCase cases[] = {
        {"first start", std::nullopt, true},
        {"same release", QString::fromLatin1(VersionText), false},
        {"earlier release", "Version 1v24b, Oct. 2004", true},
        {"differs in case only", "version 1v25e, jan. 2005", true},
        {"empty", "", true},
    };
    for (const TVersionCase& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetSettings();
        if (c.stored)
            StoreVersion(*c.stored);

        Start();
        EXPECT_EQ(About().isVisible(), c.opens);
        if (c.opens) {
            EXPECT_EQ(TopLine(About()), "GENERAL");
        }
        EXPECT_EQ(StoredVersion(), QString::fromLatin1(VersionText));
        // The version check does not open it again at later activations.
        About().hide();
        Rechner().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Rechner()));
        EXPECT_FALSE(About().isVisible());

        // The next start knows the release.
        Restart();
        Start();
        EXPECT_FALSE(About().isVisible());
        Restart();
    }
}

TEST_F(GuiTest, AnUnusableSettingsStoreOpensTheAboutWindowAtEveryStartSilently)
{
    const QString plainFile = ConfigDirectory() + "/plain";
    WriteFile(plainFile, "not a directory");
    struct TStoreCase {
        const char* name;
        std::function<void()> prepare;
    };
    const TStoreCase cases[] = {
        {"configuration directory below a plain file",
         [&] { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, plainFile + "/config"); }},
        {"settings file is a directory",
         [&] {
             QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ConfigDirectory() + "/odd");
             ASSERT_TRUE(QDir().mkpath(OpenSettings()->fileName()));
         }},
    };
    for (const TStoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        for (int start = 0; start < 2; ++start) {
            Start();
            DiscardChangesWhenQuitting();
            EXPECT_TRUE(About().isVisible());
            EXPECT_EQ(TopLine(About()), "GENERAL");
            // Quitting with the clean-up switch on touches nothing either.
            Calculate("set RegClean:=5014");
            About().hide();
            Rechner().close();
            EXPECT_TRUE(Rechner().HasClosed());
            Restart();
        }
        EXPECT_FALSE(StoredVersion().isValid());
        EXPECT_TRUE(faults_.isEmpty());
    }
    EXPECT_TRUE(QFileInfo(plainFile).isFile());
}

TEST_F(GuiTest, RegCleanDeletesTheSettingsKeyWhenQuittingGoesAhead)
{
    struct TCleanCase {
        const char* line;
        bool deletes;
    };
    const TCleanCase cases[] = {
        {"", false},
        {"set RegClean:=5014", true},
        {"set regclean:=5014.0", true},
        {"set RegClean:=5013", false},
        {"set RegClean:=5014.000001", false},
        {"set RegCleanX:=5014", false},
    };
    for (const TCleanCase& c : cases) {
        SCOPED_TRACE(c.line);
        StoreVersion(QString::fromLatin1(VersionText));
        Start();
        DiscardChangesWhenQuitting();
        if (*c.line)
            Calculate(c.line);
        const QStringList history = History();
        Rechner().close();
        EXPECT_TRUE(Rechner().HasClosed());
        EXPECT_EQ(StoredVersion().isValid(), !c.deletes);
        EXPECT_EQ(History(), history);
        Restart();
    }

    // Quitting declined: nothing is deleted yet.
    StoreVersion(QString::fromLatin1(VersionText));
    Start();
    DiscardChangesWhenQuitting();
    Calculate("set RegClean:=5014");
    Rechner().ConfirmQuit = [](const QString&) { return false; };
    Rechner().Variablen1->trigger();
    Rechner().close();
    EXPECT_FALSE(Rechner().HasClosed());
    EXPECT_TRUE(StoredVersion().isValid());

    // Then it goes ahead, and the next start is a first start again.
    Rechner().ConfirmQuit = [](const QString&) { return true; };
    Rechner().close();
    EXPECT_FALSE(StoredVersion().isValid());
    Restart();
    Start();
    EXPECT_TRUE(About().isVisible());
    EXPECT_EQ(StoredVersion(), QString::fromLatin1(VersionText));
}

TEST_F(GuiTest, BrixSpecialSwitchesTheTipsAtTheNextActivation)
{
    struct TTipCase {
        const char* line;
        bool switches;
    };
    const TTipCase cases[] = {
        {"", false},
        {"set BrixSpecial:=5014", true},
        {"set brixspecia:=5014", true}, // names count to 10 characters
        {"set BrixSpecial:=5013", false},
        {"set BrixSpecial:=-5014", false},
        {"function BrixSpecial(x):=5014", false},
    };
    for (const TTipCase& c : cases) {
        SCOPED_TRACE(c.line);
        InitRandomTips(1);
        Start();
        if (*c.line)
            Calculate(c.line);
        EXPECT_TRUE(NormalTips());

        // Away to another window and back.
        const QStringList history = History();
        QWidget other;
        other.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
        Rechner().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Rechner()));
        EXPECT_EQ(NormalTips(), !c.switches);
        EXPECT_EQ(History(), history);
        Restart();
    }

    // A saved switch acts from the first activation of a later run, and holds
    // for the rest of the run even when the variable changes.
    WriteFile("variable.lst", "set brixspecia:=5014\r\n");
    InitRandomTips(1);
    Start();
    EXPECT_FALSE(NormalTips());
    Calculate("set BrixSpecial:=1");
    QWidget other;
    other.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
    Rechner().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Rechner()));
    EXPECT_FALSE(NormalTips());
}

} // namespace quorbel
