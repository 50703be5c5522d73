# The rates of the tax-edition ledgers are read from their files at every press, before anything is
# written: a missing file abandons the build with a message that names the file. They are held in
# double precision: 39 yen 課税 at 4 percent is 37.5 net, to the even yen 38, and the tax part 1; at
# 6.5 percent the tax part of 1,116,800 is 68,162 (a rate held in single precision would make it
# 68,161).
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command5
click Form25.Command1
echo -- no standard-rate file yet
type Form27.Text1 700
click Form27.Command3
show messages
show Form27.Label4
show Form27.MSFlexGrid1
click Form27.Command5
show messages
show Form27.Label4
echo -- the standard rate 4 percent
click Form27.Command2
type Form19.Text1 4
click Form19.Command2
click Form19.Command5
click Form25.Command1
type Form27.Text1 700
click Form27.Command3
show messages
show Form27.MSFlexGrid1
click Form27.Command6
show Form27.MSFlexGrid1
type Form27.Text1 720
click Form27.Command3
show Form27.Label4
show Form27.MSFlexGrid1
click Form27.Command5
show Form27.MSFlexGrid1
echo -- rates 10 and 8 registered from the menu: the next press shows the new amounts
click Form27.Command2
type Form19.Text1 10
click Form19.Command2
click Form19.Command5
click Form25.Command1
type Form27.Text1 720
click Form27.Command3
show messages
show Form27.MSFlexGrid1
click Form27.Command5
show Form27.MSFlexGrid1
echo -- 6.5 percent: 1,116,800 is 1,048,638.4977 net in double precision, so the tax part is 68,162
click Form27.Command2
type Form19.Text1 6.5
click Form19.Command2
click Form19.Command5
click Form25.Command1
type Form27.Text1 720
click Form27.Command3
show messages
show Form27.MSFlexGrid1
click Form27.Command5
show Form27.MSFlexGrid1
