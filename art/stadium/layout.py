"""Where everything stands, in pitch metres: x along the length from 0 to 85, z across from 0 to 60, y up.

The model is placed so that pitch corner (0, 0) is the world origin; the home goal is on x = 0.
"""
LENGTH, WIDTH = 85.0, 60.0
LINE = 0.12  # Width of every painted line.

CENTRE_RADIUS = 9.15
BOX_DEPTH, BOX_WIDTH = 14.0, 34.5
SIX_DEPTH, SIX_WIDTH = 5.5, 18.32
PENALTY_SPOT = 9.5
ARC_RADIUS = 9.15
CORNER_RADIUS = 1.0

GOAL_WIDTH, GOAL_HEIGHT = 7.32, 2.44
POST = 0.12                      # Diameter of posts and bar.
NET_TOP_DEPTH, NET_BASE_DEPTH = 1.0, 2.0

# The grass inside the bowl, and the part of it the markings texture covers.
BOWL = (-12.0, -9.0, LENGTH + 12.0, WIDTH + 9.0)    # x0, z0, x1, z1: the stands' first step stands on this edge
MARKINGS = BOWL                                      # The markings texture spans the whole bowl floor.
MOWN = (-3.0, -3.0, LENGTH + 3.0, WIDTH + 3.0)       # Where the mower's stripes show.
MOWN_SOFTNESS = 0.6                                  # Metres over which the stripes fade at its edge.

# Advertising boards: a low wall round the pitch, set back from the lines.
BOARD_GAP_SIDE, BOARD_GAP_END = 4.0, 5.0
BOARD_HEIGHT = 0.9
BOARD_REPEAT = 24.0   # Metres of board per repeat of the board texture.
BOARD_OPENING = 5.0   # Metres left open in the near boards in front of the tunnel, for the teams to walk out.
TUNNEL_X = LENGTH / 2  # The tunnel comes out under the main stand (z < 0), at the halfway line.

# Stands: steps that climb away from the bowl's edge all round, mitred at the corners.
STEP_DEPTH, STEP_RISE = 0.8, 0.45
FIRST_STEP = 1.2      # Height of the wall in front of the first row.
STEPS = 20
BACK_WALL = 5.0       # Height of the wall above the last row.
ROOF_REACH = 11.0     # How far the roof reaches out over the rows.
ROOF_RISE = 1.5

FLOODLIGHT_HEIGHT = 38.0


def goal_lines():
    """(x, facing) of the two goals: facing is +1 when the pitch lies toward +x."""
    return [(0.0, 1.0), (LENGTH, -1.0)]
