#include <stdexcept>

#include "models/model_groups.hpp"

namespace models {

// Placeholder until this group's formulas are written.
double models_103_127(int, double, const ParameterValues&) { throw std::logic_error("models 103_127 are not built yet"); }

}  // namespace models
