#include <stdexcept>

#include "models/model_groups.hpp"

namespace models {

// Placeholder until this group's formulas are written.
double models_047_076(int, double, const ParameterValues&) { throw std::logic_error("models 047_076 are not built yet"); }

}  // namespace models
