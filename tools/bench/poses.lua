-- Fifty fighters between walks and runs of several directions, so that each blends three or four clips.
report("posing 50 figures", time_poses(50), 0.4, "ms")
