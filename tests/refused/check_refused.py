"""Fails unless a source builds as it should and is refused as it must be.

The source's first line says why it is refused: `// refused: WORDS`, words that the compiler's
complaint must hold. Built with ACCEPTED defined, the source must build, so that it is refused for
that reason and for no other.
"""

import subprocess
import sys
from pathlib import Path

compiler, source, *flags = sys.argv[1:]
first_line = Path(source).read_text(encoding="utf-8").splitlines()[0]
reason = first_line.removeprefix("// refused: ")
if reason == first_line:
    sys.exit(f"{source} does not say why it is refused")


def build(*extra):
    command = [compiler, "-std=c++20", "-fsyntax-only", *flags, *extra, source]
    return subprocess.run(command, capture_output=True, text=True, check=False)


accepted = build("-DACCEPTED")
if accepted.returncode != 0:
    sys.exit(f"the sound form of {source} does not build:\n{accepted.stderr}")
refused = build()
if refused.returncode == 0:
    sys.exit(f"{source} builds, and must not")
if reason not in refused.stderr.replace("‘", "'").replace("’", "'"):
    sys.exit(f"{source} is refused, but not because {reason}:\n{refused.stderr}")
