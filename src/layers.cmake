# The layers of the program, bottom to top: the folders (or single files) each one holds and the layers
# right below it. A file may include the files of its own layer and of every layer that its layer's
# USES reach, nothing else. A file belongs to the layer that holds the longest part of its path (qt/main.cpp
# is the program, the rest of qt/ the Qt platform).
#
# The libraries (src/CMakeLists.txt) take their sources from these layers, and the build checks every
# #include in src/, "..." and <...>, against this table (cmake/check_layers.cmake): an include that
# reaches up or sideways fails the build. The words of the table: cmake/layers.cmake.

# The base: the failure types, the table of text cells, UTF-8. It includes nothing of the program;
# the platform and the books both stand on it.
qurel_layer(base HOLDS base)
# The platform layer: forms, controls, grids, the desktop; no Qt, no knowledge of the books.
qurel_layer(ui HOLDS ui USES base)
# The books (books/): the journal with its counter and its store, the registries, numbers, files, the
# data folder, the tax rule, the journal as it is read, the statement engine (books/engine/). They read
# and write tables of cells and know nothing of the platform or the screens.
qurel_layer(books HOLDS books USES base)
# What every screen shares: the running system as the screens see it, the navigation rule, the values
# handed between screens, the screens by name, the parts and printouts they are built of, a grid and
# its data file.
qurel_layer(screens HOLDS screens USES books ui)
# The screens, by group: the registries and the account chart, the journal, the ledgers (which read
# the journal), the statements (which read the registries and the journal). A group never includes a
# group beside or above it; what one reaches of another beyond that, the program gives it (app/).
qurel_layer(accounts HOLDS accounts USES screens)
qurel_layer(journal HOLDS journal USES accounts)
qurel_layer(ledger HOLDS ledger USES journal)
qurel_layer(statements HOLDS statements USES journal)
# The program: registers every screen, start-up, menus, settings and pages.
qurel_layer(app HOLDS app USES ledger statements)
# The Qt implementation of the platform layer, and the program's main() on it.
qurel_layer(qt HOLDS qt USES books ui)
qurel_layer(program HOLDS qt/main.cpp USES app qt)
