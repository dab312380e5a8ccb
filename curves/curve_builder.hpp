#pragma once

// The curve and band builder: reads "DADOS.DAD", "SOAIS.DAD" and "INIFIM.D"
// in the current directory and writes "GRAFIC3.DAT", "GRAF2SUP.DAT",
// "GRAF2INF.DAT", "Predict_sup.dat", "Predict_inf.dat" and, last, "AVS".

namespace curves {

void build_curve_and_bands();

// The builder as a new run finds it: every field it keeps between calls back
// to its start (the covariance matrix all 0.0), and the model routine's
// user's formula forgotten (forget_user_formula). The program builds at
// most once per run and never calls it; tests, which run many builds in one
// process, call it between them.
void reset_for_new_run();

}  // namespace curves
