#include "QtTestApplication.h"

#include "DecimalPoint.h"
#include "Evaluate.h"

#include <QApplication>
#include <QClipboard>

#include <memory>

namespace quorbel {

namespace {

int argumentCount = 1;
char programName[] = "quorbel_gui_tests";
char* arguments[] = {programName, nullptr};

class TApplicationEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        application_ = std::make_unique<QApplication>(argumentCount, arguments);
        UseDecimalPoint();
    }
    void TearDown() override { application_.reset(); }

private:
    std::unique_ptr<QApplication> application_;
};

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new TApplicationEnvironment);

} // namespace

void QtTest::SetUp()
{
    InitEngine();
    QGuiApplication::clipboard()->clear();
}

void QtTest::TearDown()
{
    DoneEngine();
}

} // namespace quorbel
