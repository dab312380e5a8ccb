#include <stdexcept>

#include "models/model_groups.hpp"

namespace models {

// Placeholder until this group's formulas are written.
double models_185_208(int, double, const ParameterValues&) { throw std::logic_error("models 185_208 are not built yet"); }

}  // namespace models
