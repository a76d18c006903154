-- Saves a picture of one clip, such as "sword/attack_1", as a row of poses. Call it in "Sandbox_Motion", with a size
-- of about 1920x320. The options are `yaw` (90 is from the side), `frames`, the normalised times `from` and `to`, and
-- `performer` for another figure than the clip's own.
function film_strip(path, clip, options)
  options = options or {}
  local set = clip:match "^[^/]+"
  local frames, from, to = options.frames or 10, options.from or 0, options.to or 0.95
  for i = 0, frames - 1 do
    local x, time = (i + 0.5 - frames / 2) * 15.4 / frames, from + (to - from) * i / (frames - 1)
    place_pose("sandbox/performers/" .. (options.performer or set), "clips/" .. clip, time, { x, 0, 0 }, options.yaw or 90)
  end
  photo_camera({ 0, 4.2, -24 }, { 0, 1.05, 0 }, 6.4)
  wait_frames(4)
  screenshot(path)
  photo_camera()
  clear_poses()
end
