"""What the art scripts share."""
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
