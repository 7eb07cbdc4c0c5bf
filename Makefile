# The two commands of the README, plus helpers.
#   make run       installs what is missing, builds the release configuration and starts VelmoraDM
#   make test      installs what is missing, builds with sanitizers and runs every test through CTest
#   make generate  writes every generated file again from its source (tools/CMakeLists.txt)
#   make tour      drives the program offscreen through every screen into build/tour/
#   make gallery   renders every alert and the framework's views offscreen into build/gallery/
#   make bench-run builds the benchmarks and runs every one once, printing one table of headline figures
#   make fuzz      builds both content-file fuzzers with clang and runs each for FUZZ_SECONDS over the corpus

JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test
BENCH_DIR := build/bench
FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 600
FUZZ_CORPUS := app/content-file/fuzz/corpus

.PHONY: tour run test deps build-release configure-test build-test generate bench bench-run fuzz gallery format clean

deps:
	@bash scripts/setup-deps

build-release:
	@bash scripts/setup-deps run
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF -DVELMORA_UNITY=ON
	cmake --build $(RELEASE_DIR) --target VelmoraDM -j $(JOBS)

# The graphical session is checked first: without one, the build would be for nothing.
run:
	@if [ -z "$${DISPLAY:-}" ] && [ -z "$${WAYLAND_DISPLAY:-}" ] && [ -z "$${QT_QPA_PLATFORM:-}" ]; then \
		echo "make run: no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set); start VelmoraDM from a desktop session"; \
		exit 1; fi
	@$(MAKE) --no-print-directory build-release JOBS=$(JOBS)
	@# The desktop entry and the ".quorin" file type, for this user only; copying again is harmless.
	@mkdir -p "$(HOME)/.local/share/applications" "$(HOME)/.local/share/mime/packages"
	@sed 's|^Exec=VelmoraDM |Exec="$(CURDIR)/$(RELEASE_DIR)/app/VelmoraDM" |' resources/desktop/velmoradm.desktop \
		> "$(HOME)/.local/share/applications/velmoradm.desktop"
	@cp resources/desktop/velmoradm-quorin.xml "$(HOME)/.local/share/mime/packages/velmoradm-quorin.xml"
	@if command -v update-mime-database >/dev/null; then update-mime-database "$(HOME)/.local/share/mime"; fi
	@if command -v update-desktop-database >/dev/null; then update-desktop-database -q "$(HOME)/.local/share/applications"; fi
	./$(RELEASE_DIR)/app/VelmoraDM

# The sanitizer build uses clang: it compiles the tests in half the time GCC takes, in less memory.
configure-test: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_CXX_COMPILER=clang++-16 -DCMAKE_BUILD_TYPE=Debug \
		-DVELMORA_SANITIZE=ON -DVELMORA_WERROR=ON -DVELMORA_UNITY=ON

build-test: configure-test
	cmake --build $(TEST_DIR) -j $(JOBS)

test: build-test
	cd $(TEST_DIR) && ctest --output-on-failure --no-tests=error -j $(JOBS)

generate: configure-test
	cmake --build $(TEST_DIR) --target generate

bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF -DVELMORA_BENCH=ON -DVELMORA_WERROR=ON \
		-DVELMORA_UNITY=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)

# BENCH_PIN=<cpu> runs every benchmark on that one processor.
bench-run: bench
	python3 tools/run_benchmarks.py --build $(BENCH_DIR) $(if $(BENCH_PIN),--pin $(BENCH_PIN))

# The fuzzers build with clang in a folder of its own, with the flags of the sanitizer build (so that
# the compiler cache serves what is not instrumented), and each runs FUZZ_SECONDS: record_fuzzer over
# the record readers, import_fuzzer over the import stage that writes. New inputs they find go to
# build/fuzz/corpus and build/fuzz/import-corpus, crashes to build/fuzz/crash-* and
# build/fuzz/import-crash-*; add a crash to $(FUZZ_CORPUS)/malformed (or $(FUZZ_CORPUS)/import for a
# write that changed the store) once it is fixed. The longest input is above the largest seed.
fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_CXX_COMPILER=clang++-16 -DCMAKE_BUILD_TYPE=Debug \
		-DVELMORA_SANITIZE=ON -DVELMORA_WERROR=ON -DVELMORA_UNITY=ON -DVELMORA_FUZZ=ON -DVELMORA_TESTS=OFF
	cmake --build $(FUZZ_DIR) --target record_fuzzer import_fuzzer -j $(JOBS)
	mkdir -p $(FUZZ_DIR)/corpus $(FUZZ_DIR)/import-corpus
	./$(FUZZ_DIR)/app/content-file/fuzz/record_fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=131072 \
		-artifact_prefix=$(FUZZ_DIR)/ -print_final_stats=1 \
		$(FUZZ_DIR)/corpus $(FUZZ_CORPUS)/valid $(FUZZ_CORPUS)/nested $(FUZZ_CORPUS)/malformed
	./$(FUZZ_DIR)/app/content-file/fuzz/import_fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=131072 \
		-artifact_prefix=$(FUZZ_DIR)/import- -print_final_stats=1 \
		$(FUZZ_DIR)/import-corpus $(FUZZ_CORPUS)/valid $(FUZZ_CORPUS)/nested $(FUZZ_CORPUS)/malformed \
		$(FUZZ_CORPUS)/import

# Every alert kind, shape and theme, light and dark, phone and tablet, as PNG files.
gallery: configure-test
	cmake --build $(TEST_DIR) --target alert_gallery -j $(JOBS)
	./$(TEST_DIR)/alert/alert_gallery build/gallery/alert
	cmake --build $(TEST_DIR) --target kit_gallery -j $(JOBS)
	./$(TEST_DIR)/framework/kit_gallery build/gallery/kit
	cmake --build $(TEST_DIR) --target cards_gallery -j $(JOBS)
	./$(TEST_DIR)/framework/cards_gallery build/gallery/cards
	cmake --build $(TEST_DIR) --target tiles_gallery -j $(JOBS) && ./$(TEST_DIR)/framework/tiles_gallery build/gallery/cards
	cmake --build $(TEST_DIR) --target viewers_gallery -j $(JOBS) && ./$(TEST_DIR)/framework/viewers_gallery build/gallery/cards
	cmake --build $(TEST_DIR) --target page_gallery -j $(JOBS) && ./$(TEST_DIR)/pages/page_gallery build/gallery/pages
	cmake --build $(TEST_DIR) --target pane_gallery -j $(JOBS) && ./$(TEST_DIR)/pages/pane_gallery build/gallery/pages
	cmake --build $(TEST_DIR) --target app_alerts_gallery -j $(JOBS) && ./$(TEST_DIR)/app/app_alerts_gallery build/gallery/app
	cmake --build $(TEST_DIR) --target tile_gallery -j $(JOBS) && ./$(TEST_DIR)/pages/tile_gallery build/gallery/pages
	cmake --build $(TEST_DIR) --target sheet_gallery -j $(JOBS) && ./$(TEST_DIR)/sheets/sheet_gallery build/gallery/sheets
	cmake --build $(TEST_DIR) --target app_views_gallery -j $(JOBS) && ./$(TEST_DIR)/app/app_views_gallery build/gallery/app
	cmake --build $(TEST_DIR) --target app_text_views_gallery -j $(JOBS) && ./$(TEST_DIR)/app/app_text_views_gallery build/gallery/app
	cmake --build $(TEST_DIR) --target app_reference_tables_gallery -j $(JOBS) && ./$(TEST_DIR)/app/app_reference_tables_gallery build/gallery/app/reference_tables
	cmake --build $(TEST_DIR) --target app_cards_gallery -j $(JOBS) && ./$(TEST_DIR)/app/app_cards_gallery build/gallery/app
	cmake --build $(TEST_DIR) --target app_dice_gallery -j $(JOBS) && ./$(TEST_DIR)/app/app_dice_gallery build/gallery/app
	cmake --build $(TEST_DIR) --target app_content_alerts_gallery -j $(JOBS) && ./$(TEST_DIR)/app/app_content_alerts_gallery build/gallery/app

# The real program offscreen on a fresh data folder, through every screen, light and dark, phone
# and tablet: one picture per screen state.
tour: configure-test
	cmake --build $(TEST_DIR) --target velmora_tour_program -j $(JOBS)
	./$(TEST_DIR)/app/velmora_tour build/tour

format:
	git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format -i

clean:
	rm -rf build
