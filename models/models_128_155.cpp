#include <stdexcept>

#include "models/model_groups.hpp"

namespace models {

// Placeholder until this group's formulas are written.
double models_128_155(int, double, const ParameterValues&) { throw std::logic_error("models 128_155 are not built yet"); }

}  // namespace models
