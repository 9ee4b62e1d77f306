#pragma once

#include "backends/common/Form.h"
#include "runtime/app/Application.h"

namespace glimmora {

/// Runs the application on the backend that the program is linked with, and gives what `main` returns.
/// In a window it returns at the end; in a page it returns at once, and the page drives the application.
int launch(int argc, char** argv, Form form, Application::Entry entry);

} // namespace glimmora
