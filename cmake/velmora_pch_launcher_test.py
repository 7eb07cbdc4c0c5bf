"""The precompiled header's digest: the same in every checkout, new when what it read changes."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

LAUNCHER = Path(__file__).with_name("velmora_pch_launcher.py")

# Stands for clang: writes the header and a depfile naming the checkout's header, one with a space in
# its name and one outside the checkout; exits with FAKE_STATUS when that file exists.
FAKE_COMPILER = r"""
import sys
from pathlib import Path
arguments = sys.argv[1:]
output = Path(arguments[arguments.index("-o") + 1])
depfile = Path(arguments[arguments.index("-MF") + 1])
checkout = Path(arguments[arguments.index("-c") + 1]).parent
if (checkout / "FAKE_STATUS").exists():
    sys.exit(int((checkout / "FAKE_STATUS").read_text()))
output.write_bytes(b"pch of " + str(checkout).encode())
outside = Path(sys.argv[0]).with_name("outside.h")
spaced = str(checkout / "two words.h").replace(" ", "\\ ")
depfile.write_text(f"{output}: {checkout}/pch.hxx \\\n {spaced} {outside}\n")
"""


class DigestTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)
        self.compiler = self.folder / "fake_clang.py"
        self.compiler.write_text(FAKE_COMPILER)
        (self.folder / "outside.h").write_text("int outside;\n")

    def checkout(self, name):
        checkout = self.folder / name
        checkout.mkdir(exist_ok=True)
        (checkout / "pch.hxx").write_text("#include <vector>\n")
        (checkout / "two words.h").write_text("int a;\n")
        return checkout

    def make(self, checkout):
        """Runs the launcher as the build does; returns its status and the digest, or None."""
        pch = checkout / "pch.hxx.pch"
        command = [sys.executable, str(LAUNCHER), str(checkout), "ccache-is-not-run", sys.executable,
                   str(self.compiler), f"-I{checkout}", "-Xclang", "-emit-pch", "-MF", str(checkout / "pch.d"),
                   "-o", str(pch), "-c", str(checkout / "pch.hxx")]
        status = subprocess.run(command, check=False).returncode
        checksum = pch.with_name(pch.name + ".sum")
        return status, checksum.read_text() if checksum.exists() else None

    def test_the_digest_leaves_the_checkout_out_and_follows_what_was_read(self):
        first, second = self.checkout("first"), self.checkout("second")
        status, digest = self.make(first)
        self.assertEqual(status, 0)
        self.assertEqual(self.make(second), (0, digest))

        changes = {
            "a header of the checkout": lambda: (second / "two words.h").write_text("int b;\n"),
            "a header outside it": lambda: (self.folder / "outside.h").write_text("int changed;\n"),
        }
        for change, apply in changes.items():
            with self.subTest(change=change):
                apply()
                status, changed = self.make(second)
                self.assertEqual(status, 0)
                self.assertNotEqual(changed, digest)
                digest = changed

    def test_a_failed_header_leaves_no_digest(self):
        checkout = self.checkout("failing")
        self.assertEqual(self.make(checkout)[0], 0)
        (checkout / "FAKE_STATUS").write_text("3")
        self.assertEqual(self.make(checkout), (3, None))


if __name__ == "__main__":
    unittest.main()
