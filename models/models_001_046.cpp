#include <stdexcept>

#include "models/model_groups.hpp"

namespace models {

// Placeholder until this group's formulas are written.
double models_001_046(int, double, const ParameterValues&) { throw std::logic_error("models 001_046 are not built yet"); }

}  // namespace models
