// Editor hint: the field is shown but cannot be edited.
#pragma once

struct KxReadOnlyAttribute {};
