#include "Focussing.h"

#include "FocussingCurves.h"

#include "MediumMenu.h"

#include <QLabel>

namespace quorbel {

TFocussingForm::TFocussingForm(TCalculatorInput& calculator, std::function<TIndexForm&()> indexDialog)
    : TToolWindow(calculator, {QStringLiteral("focussing of a gaussian beam"), QStringLiteral("focussing1"),
                               WideInfoShownMargin, WideInfoHiddenMargin})
{
    using S = TFocussingSheet;
    BindSheet(sheet);
    MediumMenu = AddMediumMenu(QStringLiteral("immersion"), sheet.medium, std::move(indexDialog));
    for (int field : {S::SpotFwhm, S::SpotDiameter, S::KFactor, S::TruncationLosses})
        ShowAsResult(field);

    // The quantities one starts from on the left, what follows from them on
    // the right. The regime text sits right under the k-factor: beside it,
    // it would widen the left column past its neighbours' in the groups
    // above.
    constexpr int ColumnGap = 16, RowGap = 8;
    ArrangeWindow({
        LayoutGroup(QStringLiteral("focussing lens"),
                    {{LayoutField(S::NumericalAperture, QStringLiteral("numerical aperture NA")),
                      LayoutField(S::FNumber, QStringLiteral("f-number f#"))},
                     {LayoutField(S::PupilDiameter, QStringLiteral("pupil diameter")),
                      LayoutField(S::FocalLength, QStringLiteral("focal length"))}},
                    {}, ColumnGap, RowGap),
        LayoutGroup(QStringLiteral("gaussian beam"),
                    {{LayoutField(S::Wavelength, QStringLiteral("wavelength"))},
                     {LayoutField(S::RimIntensity, QStringLiteral("rim intensity at lens")),
                      LayoutField(S::BeamFwhm, QStringLiteral("FWHM")),
                      LayoutField(S::BeamDiameter, QString::fromUtf8("1/e\u00b2 diameter"))}},
                    {}, ColumnGap, RowGap),
        LayoutGroup(QStringLiteral("diffraction limited focussed spot"),
                    {{LayoutField(S::KFactor, QStringLiteral("k-factor")),
                      LayoutText(QString::fromStdString(sheet.Regime()), QStringLiteral("regime"))},
                     {LayoutField(S::SpotFwhm, QString::fromUtf8("FWHM=k*\u03bb/NA")),
                      LayoutField(S::SpotDiameter, QString::fromUtf8("1/e\u00b2 diameter")),
                      LayoutField(S::TruncationLosses, QStringLiteral("truncation losses"))}},
                    {}, ColumnGap, RowGap),
    });
    regime = findChild<QLabel*>(QStringLiteral("regime"));
    sheet.ShowRegime = [this] { regime->setText(QString::fromStdString(sheet.Regime())); };
    AddPlot([this] { return FocussingPlot(sheet); });
}

} // namespace quorbel
