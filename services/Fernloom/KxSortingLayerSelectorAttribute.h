// Editor hint: the text field is picked from the sorting layers.
#pragma once

struct KxSortingLayerSelectorAttribute {};
