#include <stdexcept>

#include "models/model_groups.hpp"

namespace models {

// Placeholder until this group's formulas are written.
double models_156_184(int, double, const ParameterValues&) { throw std::logic_error("models 156_184 are not built yet"); }

}  // namespace models
