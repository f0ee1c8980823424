# Pellix Solitaire: one-command set-up, build, run and test.
BUILD     ?= build
ASAN_BUILD ?= build-asan
JOBS      ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=

# Debian packages the build, the tests and the game need.
PACKAGES = cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
           libsdl2-dev libfreetype-dev libfontconfig-dev libpng-dev \
           fonts-liberation2 fonts-dejavu-core fonts-urw-base35 scdoc
# What `make deb` needs beyond them: the packaging tools and the checkers of what it makes.
DEB_PACKAGES = dpkg-dev debhelper lintian appstream desktop-file-utils

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all setup setup-deb configure build build-all run test test-asan bench install uninstall deb clean

all: build

# Installs whichever of the packages named are missing.
define install_missing
	@missing=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi
endef

setup:
	$(call install_missing,$(PACKAGES))

setup-deb:
	$(call install_missing,$(DEB_PACKAGES))

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS) >/dev/null

# The compiler's output goes to a log; when a build fails its end is shown.
BUILD_LOG = $(BUILD)/build.log
define quiet_build
	@cmake --build $(BUILD) -j $(JOBS) $(1) > $(BUILD_LOG) 2>&1 || { tail -n 60 $(BUILD_LOG); echo "Build failed: the whole log is $(BUILD_LOG)"; exit 1; }
endef

# Just the game and the libraries it is made of.
build: configure
	@echo "Building the game in $(BUILD)/ (the compiler's output goes to $(BUILD_LOG))"
	$(call quiet_build,--target pellix)

# The game, its tests and its benchmarks.
build-all: configure
	@echo "Building the game, its tests and benchmarks in $(BUILD)/ (the compiler's output goes to $(BUILD_LOG))"
	$(call quiet_build,)

run: build
	./$(BUILD)/pellix

test: build-all
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: setup
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DPELLIX_SANITIZE=ON -DPELLIX_BENCH=OFF $(CMAKE_ARGS) >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build-all
	@for b in $(BUILD)/bench/*/*_bench; do [ -x "$$b" ] && echo "== $$b" && "$$b"; done; true

install: build
	cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

# Removes each file the last install listed in its manifest (one path a line, spaces kept).
uninstall:
	@if [ -f $(BUILD)/install_manifest.txt ]; then \
	  tr '\n' '\0' < $(BUILD)/install_manifest.txt | xargs -0 -r rm -fv; \
	else echo "nothing installed from $(BUILD)"; fi

# The Debian package, built from a copy of the tree in $(BUILD)/deb/ with the distribution's
# tools (the build dependencies of debian/control are installed first), then checked by
# lintian, appstreamcli and desktop-file-validate. The tests are left to `make test`; run
# with DEB_BUILD_OPTIONS= to have the package build run them too.
DEB_BUILD_OPTIONS ?= nocheck
deb: setup-deb
	DEB_BUILD_OPTIONS="$(strip $(DEB_BUILD_OPTIONS) parallel=$(JOBS))" packaging/build_deb.sh $(BUILD)/deb

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
