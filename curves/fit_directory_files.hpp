#pragma once

// The names of the files of the fit directory, each in one spelling: the
// writer's where this program writes the file (a new file takes that
// spelling), else the fitting program's. Names match without regard to
// letter case, so these name the files whatever case they have on disk.

#include <string_view>

namespace curves {

// Left by the fitting program.
inline constexpr std::string_view FitInputFileName = "DADOS.DAD";
inline constexpr std::string_view FitSolutionFileName = "SOAIS.DAD";
inline constexpr std::string_view FormulaFileName = "iteste.npa";
inline constexpr std::string_view PointsFileName = "GRAFIC1.DAT";
inline constexpr std::string_view ErrorBarFileName = "GRAFIC2.DAT";
inline constexpr std::string_view FitResultsFileName = "results.txt";

// Written by the graph window for the builder, deleted after the call.
inline constexpr std::string_view CurveRangeFileName = "inifim.d";

// Written by the builder (the curve and band files also by the fitting
// program), the marker last.
inline constexpr std::string_view CurveFileName = "GRAFIC3.DAT";
inline constexpr std::string_view UpperBandFileName = "GRAF2SUP.DAT";
inline constexpr std::string_view LowerBandFileName = "GRAF2INF.DAT";
inline constexpr std::string_view UpperPredictionFileName = "Predict_sup.dat";
inline constexpr std::string_view LowerPredictionFileName = "Predict_inf.dat";
inline constexpr std::string_view CurveDoneMarkerName = "AVS";

// The graph's texts, kept in the start directory.
inline constexpr std::string_view NamesFileName = "NOMES";

// Scratch files of one drawing: numbers written and read back as label
// texts, and the tick steps rounded to one significant digit.
inline constexpr std::string_view LabelScratchFileName = "maxmin";
inline constexpr std::string_view XStepScratchFileName = "deltax";
inline constexpr std::string_view YStepScratchFileName = "deltay";

}  // namespace curves
