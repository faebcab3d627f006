#pragma once
// The Qt side of the windows is tested with one application for the whole
// test program, made when tests run (not when they are merely listed), with
// the point as decimal separator as the program sets it, and an engine per
// test.

#include <QString>

#include <gtest/gtest.h>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace quorbel {

class QtTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace quorbel
