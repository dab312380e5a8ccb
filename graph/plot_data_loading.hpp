#pragma once

// Filling the plot data from the files of the current directory, in the full
// pass only: the data points first (their number decides the kind of graph),
// the curve, bands, predictions and error values after the curve rebuild.
// Missing files are created empty and give no records; no read ends the
// program; a series takes at most 500 records.

namespace graph {

// "GRAFIC1.DAT" into point_count, data_x and data_y.
void read_points_file();

// "GRAFIC3.DAT"; the upper and lower band files with, when there are data
// points, their prediction files (only for a band that is shown); the error
// values of "GRAFIC2.DAT" when error bars are shown, else 0.
void load_plot_data();

}  // namespace graph
