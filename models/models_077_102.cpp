#include <stdexcept>

#include "models/model_groups.hpp"

namespace models {

// Placeholder until this group's formulas are written.
double models_077_102(int, double, const ParameterValues&) { throw std::logic_error("models 077_102 are not built yet"); }

}  // namespace models
