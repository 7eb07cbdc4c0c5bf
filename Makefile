# The two commands of the README, plus helpers.
#   make run       installs what is missing, builds the release configuration and starts VelmoraDM
#   make test      installs what is missing, builds with sanitizers and runs every test through CTest
#   make generate  writes every generated file again from its source (tools/CMakeLists.txt)
#   make gallery   renders every alert offscreen into build/gallery/alert/

JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test
BENCH_DIR := build/bench

.PHONY: run test deps build-release configure-test build-test generate bench gallery format clean

deps:
	@bash scripts/setup-deps

build-release: deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF
	cmake --build $(RELEASE_DIR) --target VelmoraDM -j $(JOBS)

run: build-release
	@# The desktop entry and the ".quorin" file type, for this user only; copying again is harmless.
	@mkdir -p "$(HOME)/.local/share/applications" "$(HOME)/.local/share/mime/packages"
	@sed 's|^Exec=VelmoraDM |Exec="$(CURDIR)/$(RELEASE_DIR)/app/VelmoraDM" |' resources/desktop/velmoradm.desktop \
		> "$(HOME)/.local/share/applications/velmoradm.desktop"
	@cp resources/desktop/velmoradm-quorin.xml "$(HOME)/.local/share/mime/packages/velmoradm-quorin.xml"
	@if command -v update-mime-database >/dev/null; then update-mime-database "$(HOME)/.local/share/mime"; fi
	@if command -v update-desktop-database >/dev/null; then update-desktop-database -q "$(HOME)/.local/share/applications"; fi
	./$(RELEASE_DIR)/app/VelmoraDM

configure-test: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON -DVELMORA_WERROR=ON

build-test: configure-test
	cmake --build $(TEST_DIR) -j $(JOBS)

test: build-test
	cd $(TEST_DIR) && ctest --output-on-failure --no-tests=error -j $(JOBS)

generate: configure-test
	cmake --build $(TEST_DIR) --target generate

bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF -DVELMORA_BENCH=ON -DVELMORA_WERROR=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)

# Every alert kind, shape and theme, light and dark, phone and tablet, as PNG files.
gallery: configure-test
	cmake --build $(TEST_DIR) --target alert_gallery -j $(JOBS)
	./$(TEST_DIR)/alert/alert_gallery build/gallery/alert
	cmake --build $(TEST_DIR) --target cards_gallery -j $(JOBS)
	./$(TEST_DIR)/framework/cards_gallery build/gallery/cards

format:
	git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format -i

clean:
	rm -rf build
