#pragma once

// The curve and band builder: reads "DADOS.DAD", "SOAIS.DAD" and "INIFIM.D"
// in the current directory and writes "GRAFIC3.DAT", "GRAF2SUP.DAT",
// "GRAF2INF.DAT", "Predict_sup.dat", "Predict_inf.dat" and, last, "AVS".

namespace curves {

void build_curve_and_bands();

}  // namespace curves
