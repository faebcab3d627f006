#pragma once
// The functions window.

#include "ListWindow.h"

namespace quorbel {

class TForm3 : public TListWindow {
    Q_OBJECT

public:
    explicit TForm3(TCalculatorInput& calculator, QWidget* parent = nullptr);
};

} // namespace quorbel
